# The text resources that games load by name, gathered in one folder of the build.
set(resource_folder ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${resource_folder})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/engine/resource_folder.inc
     CONTENT "R\"path(${resource_folder})path\"\n")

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
add_custom_target(text_resources ALL DEPENDS ${resource_folder}/all_words.txt ${resource_folder}/common_words.txt)
add_dependencies(engine text_resources)
