# Cross-compiling for the device (MIPS, little endian, Linux).
#
#   cmake -S . -B build-device -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mipsel-linux.cmake \
#         -DORV_SYSROOT=/opt/device/sysroot -DORV_TOOLCHAIN_PREFIX=mipsel-linux-gnu- \
#         -DORV_BUILD_TESTS=OFF -DORV_BUILD_BENCHMARKS=OFF
#   cmake --build build-device && DESTDIR=/tmp/rootfs cmake --install build-device
#
# The sysroot holds the device's C library, Qt 6 built for the device (with
# its host tools found through QT_HOST_PATH), pugixml, SQLite, TagLib, zlib,
# libblkid, DirectFB and the device SDK.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips)

set(ORV_TOOLCHAIN_PREFIX "mipsel-linux-gnu-" CACHE STRING "Prefix of the cross tools")
set(ORV_SYSROOT "" CACHE PATH "The device's root file system with its development files")

set(CMAKE_C_COMPILER ${ORV_TOOLCHAIN_PREFIX}gcc)
set(CMAKE_CXX_COMPILER ${ORV_TOOLCHAIN_PREFIX}g++)

if(ORV_SYSROOT)
    set(CMAKE_SYSROOT ${ORV_SYSROOT})
    set(CMAKE_FIND_ROOT_PATH ${ORV_SYSROOT})
    set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ORV_SYSROOT})
    set(ENV{PKG_CONFIG_LIBDIR} "${ORV_SYSROOT}/usr/lib/pkgconfig:${ORV_SYSROOT}/usr/share/pkgconfig")
endif()

# Programs from the build machine, libraries and headers from the sysroot.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
