# Checks that the platform's modules only see the modules below them. For each case it compiles a
# one-line source that includes a header, with exactly the flags a source of the module is built with
# (taken from compile_commands.json), and expects the include to be found or to be missing.
# A missing include must fail as "No such file or directory" naming that header: any other failure
# means the probe itself is broken, not the layering.
#
#   cmake -DCOMPILE_COMMANDS=<build>/compile_commands.json -DPLATFORM_DIR=<source>/platform
#         -DWORK_DIR=<scratch folder> -P CheckPlatformLayering.cmake

# <folder of the module's sources>|<header>|sees or blind
set(cases
  "base|platform/base/Ref.h|sees"
  "base|platform/assets/Texture.h|blind"
  "assets|platform/base/Geometry.h|sees"
  "assets|platform/scene/Sprite.h|blind"
  "render|platform/assets/Texture.h|sees"
  "render|platform/scene/Node.h|blind"
  "render|platform/actions/GridAction.h|blind"
  "scheduler|platform/input/TouchDispatcher.h|sees"
  "scheduler|platform/scene/Node.h|blind"
  "scheduler|platform/actions/ActionManager.h|blind"
  "input|platform/render/Renderer.h|blind"
  "scene|platform/runtime/Runtime.h|sees"
  "scene|platform/render/Renderer.h|sees"
  "scene|platform/director/Director.h|blind"
  "scene|platform/actions/ActionManager.h|blind"
  "actions|platform/scene/Sprite.h|sees"
  "actions|platform/director/Director.h|blind"
  "director|platform/actions/ActionManager.h|sees"
  "director|platform/host/HostBridge.h|blind"
  "director|platform/audio/AudioEngine.h|blind"
  "audio|platform/assets/AssetLocator.h|sees"
  "audio|platform/director/Director.h|blind"
  "host|platform/scene/Node.h|blind"
  "storage|platform/host/Host.h|blind"
  "app|platform/director/Director.h|sees"
  "app|platform/testing/Stage.h|blind"
)

foreach(required COMPILE_COMMANDS PLATFORM_DIR WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckPlatformLayering: -D${required}=... is required")
  endif()
endforeach()
file(READ "${COMPILE_COMMANDS}" commands)
string(JSON entry_count LENGTH "${commands}")
math(EXPR last "${entry_count} - 1")
file(MAKE_DIRECTORY "${WORK_DIR}")

# One compile command per module source folder, as a list of arguments, without its output, input
# and dependency-file arguments: command_<folder>. A build that compiles a module's sources in
# batches lists the batches instead (<module>.dir/Unity/unity_<n>_cxx.cxx); a batch's command holds
# every folder of its module as a private include root (-I<platform>/src/<folder>), and stands for
# each of them.
set(source_prefix "${PLATFORM_DIR}/src/")
string(LENGTH "${source_prefix}" prefix_length)
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  set(folders)
  string(FIND "${file}" "${source_prefix}" at)
  if(at EQUAL 0)
    string(SUBSTRING "${file}" ${prefix_length} -1 relative)
    string(REGEX REPLACE "/.*" "" folders "${relative}")
  elseif(file MATCHES "/platform_[a-z_]+\\.dir/Unity/unity_[0-9]+_cxx\\.cxx$")
    foreach(argument IN LISTS arguments)
      string(FIND "${argument}" "-I${source_prefix}" at)
      if(at EQUAL 0)
        math(EXPR root_at "${prefix_length} + 2")  # after "-I"
        string(SUBSTRING "${argument}" ${root_at} -1 root)
        list(APPEND folders "${root}")
      endif()
    endforeach()
  endif()
  set(kept)
  set(skip_next FALSE)
  foreach(argument IN LISTS arguments)
    if(skip_next)
      set(skip_next FALSE)
    elseif(argument MATCHES "^-(o|c|MF|MT|MQ)$")
      set(skip_next TRUE)
    elseif(NOT argument MATCHES "^-MM?D$")
      list(APPEND kept "${argument}")
    endif()
  endforeach()
  foreach(folder IN LISTS folders)
    if(NOT DEFINED command_${folder})
      set(command_${folder} "${kept}")
    endif()
  endforeach()
endforeach()

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 folder)
  list(GET fields 1 header)
  list(GET fields 2 expect)
  if(NOT DEFINED command_${folder})
    message(FATAL_ERROR "CheckPlatformLayering: no source of platform/src/${folder} in ${COMPILE_COMMANDS}")
  endif()
  set(command "${command_${folder}}")
  string(MAKE_C_IDENTIFIER "${folder}_${header}" probe_name)
  set(probe "${WORK_DIR}/${probe_name}.cpp")
  file(WRITE "${probe}" "#include \"${header}\"\n")
  execute_process(COMMAND ${command} -fsyntax-only "${probe}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expect STREQUAL "sees")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${folder}: including ${header} should build and fails:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${folder}: including ${header} builds; it is above ${folder} and must not be found")
    math(EXPR failures "${failures} + 1")
  elseif(NOT output MATCHES "${header}: No such file or directory")
    message(SEND_ERROR "${folder}: including ${header} fails for another reason than a missing header:\n${output}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${folder} cannot include ${header}")
  endif()
endforeach()

# A relative include could reach a header around the include roots.
file(GLOB_RECURSE platform_files "${PLATFORM_DIR}/include/*.h" "${PLATFORM_DIR}/src/*.h" "${PLATFORM_DIR}/src/*.cpp")
foreach(file IN LISTS platform_files)
  file(STRINGS "${file}" relative REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][.][.]/")
  if(relative)
    message(SEND_ERROR "${file}: includes by a relative path: ${relative}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "CheckPlatformLayering: ${failures} case(s) failed")
endif()
