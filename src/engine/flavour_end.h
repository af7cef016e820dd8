// Closes what flavour_begin.h opened.
#if KV_ENGINE_HARDWARE_COUNT
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif
