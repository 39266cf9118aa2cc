# Precompiled headers for the targets with many sources that include the same heavy headers: the
# JSON library (about a second to parse, in most of the game's files), the standard containers and,
# for the test programs, the test framework. Each target builds its own (its flags differ); small
# targets of one or two files would gain nothing and are left alone.
#
# A file still includes what it uses: the precompiled header only saves parsing it again, so a
# build with PEELWORKS_PCH=OFF must compile as well (the web build turns it off).

set(PEELWORKS_PCH_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <vector> <nlohmann/json.hpp>)

# peelworks_precompile(TARGET [TESTS]): TESTS adds the test framework.
function(peelworks_precompile target)
  if(NOT PEELWORKS_PCH OR NOT TARGET ${target})
    return()
  endif()
  set(headers ${PEELWORKS_PCH_HEADERS})
  if("TESTS" IN_LIST ARGN)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
