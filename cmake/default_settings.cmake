# Builds the shipped settings into the engine, so that the programs need no file beside them.
set(default_settings_file ${PROJECT_SOURCE_DIR}/config/default_settings.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${default_settings_file})
file(READ ${default_settings_file} default_settings)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/engine/default_settings.inc
     CONTENT "R\"json(@default_settings@)json\"\n" @ONLY)
