# Every library comes from Debian's packages; scripts/install-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LZO2 REQUIRED IMPORTED_TARGET lzo2)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
# Crypto++ is linked from its static archive where there is one: as a shared library it brings
# some 30,000 symbol relocations (its classes' tables) that the dynamic linker resolves at every
# start, more than all the client's other libraries together.
find_library(CLIENT_CRYPTOPP_ARCHIVE NAMES libcrypto++.a HINTS ${CRYPTOPP_LIBRARY_DIRS})
if(CLIENT_CRYPTOPP_ARCHIVE)
  set_target_properties(PkgConfig::CRYPTOPP PROPERTIES INTERFACE_LINK_LIBRARIES "${CLIENT_CRYPTOPP_ARCHIVE}")
endif()
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Boost 1.74 REQUIRED)

if(CLIENT_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CLIENT_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
