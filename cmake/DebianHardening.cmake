# Debian's hardening flags for everything built here: fortified functions, a strong stack
# protector, format checks and full RELRO with immediate binding (bindnow). They come from
# dpkg-buildflags (dpkg-dev), so they are what Debian's own packages get on this machine. The
# optimisation and debug flags stay the build type's, and the file-path and date flags, which
# only matter to reproducible builds, are left out.
find_program(MOTREL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(motrel_debian_buildflags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
                "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" "DEB_CPPFLAGS_MAINT_STRIP=-Wdate-time"
                ${MOTREL_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

motrel_debian_buildflags(CPPFLAGS cppflags)
motrel_debian_buildflags(CXXFLAGS cxxflags)
motrel_debian_buildflags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
