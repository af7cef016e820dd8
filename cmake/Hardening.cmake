# Part of the hardening that Debian builds its packages with (dpkg-buildflags):
# checked string and memory functions of the C library, and the relocations
# made read-only at start.  Neither costs the searches anything.  Optimised
# builds only, since _FORTIFY_SOURCE needs the optimiser, and not under the
# sanitizers, which check the same and more.
if(MSVC OR KV_SANITIZE OR KV_TSAN OR KV_FUZZ)
  return()
endif()
set(kv_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options($<${kv_optimised}:-U_FORTIFY_SOURCE> $<${kv_optimised}:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
