# The game as a web page (included by app/CMakeLists.txt in the Emscripten build):
# citysiege.js, citysiege.wasm and citysiege.data (the content, preloaded at /content),
# which web/index.html loads.
target_sources(citysiege PRIVATE ${CMAKE_SOURCE_DIR}/app/citysiege/browser/BrowserPlatform.cpp)
target_compile_definitions(citysiege PRIVATE CITYSIEGE_CONTENT_DIR="/content")
# main leaves for the browser's frames without unwinding: its objects must outlive it, so
# its file has no exception cleanups (it throws and catches nothing).
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/citysiege/main.cpp PROPERTIES COMPILE_OPTIONS -fno-exceptions)
set(web_dir "${CMAKE_SOURCE_DIR}/web")
target_link_options(citysiege PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXIT_RUNTIME=0 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
  # What SDL2's Web Audio code calls from its inline script (a file: the names begin with $).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/sdl_audio_imports.json"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content")
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET citysiege APPEND PROPERTY LINK_DEPENDS "${web_dir}/pre.js" "${web_dir}/sdl_audio_imports.json" ${web_content})
set_target_properties(citysiege PROPERTIES SUFFIX ".js")
