# Every library comes from Debian's packages; scripts/install-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LZO2 REQUIRED IMPORTED_TARGET lzo2)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Boost 1.74 REQUIRED)

if(CLIENT_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CLIENT_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
