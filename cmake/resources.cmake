# The text resources that games load by name, gathered in one folder of the build.
set(resource_folder ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${resource_folder})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/engine/resource_folder.inc
     CONTENT "R\"path(${resource_folder})path\"\n")

# Texts kept with the games, such as level grids: any file of a `resources` folder below games/, by its name.
file(GLOB_RECURSE kept_resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/games/*.txt ${PROJECT_SOURCE_DIR}/games/*.json)
list(FILTER kept_resources INCLUDE REGEX "/resources/[^/]+$")
set(resource_files)
foreach(source IN LISTS kept_resources)
    cmake_path(GET source FILENAME name)
    set(copy ${resource_folder}/${name})
    if(copy IN_LIST resource_files)
        message(FATAL_ERROR "Two text resources are called ${name}")
    endif()
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy} DEPENDS ${source})
    list(APPEND resource_files ${copy})
endforeach()
add_custom_target(text_resources ALL DEPENDS ${resource_files})
add_dependencies(engine text_resources)

# The word lists, filtered from Debian's wamerican-huge and wamerican-small at build time, so that nothing large is
# kept in the repository.
set(long_dictionary /usr/share/dict/american-english-huge)
set(short_dictionary /usr/share/dict/american-english-small)
if(NOT EXISTS ${long_dictionary} OR NOT EXISTS ${short_dictionary})
    message(WARNING "Install wamerican-huge and wamerican-small: without them the word games have no words.")
    return()
endif()
add_executable(filter_words cmake/filter_words.cpp)
add_custom_command(
    OUTPUT ${resource_folder}/all_words.txt ${resource_folder}/common_words.txt
    COMMAND filter_words ${long_dictionary} ${short_dictionary} ${resource_folder}/all_words.txt
            ${resource_folder}/common_words.txt
    DEPENDS filter_words ${long_dictionary} ${short_dictionary}
    COMMENT "Filtering the word lists")
add_custom_target(word_lists ALL DEPENDS ${resource_folder}/all_words.txt ${resource_folder}/common_words.txt)
add_dependencies(engine word_lists)
