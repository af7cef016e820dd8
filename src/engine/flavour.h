// The search's hot code is built twice: once for any x86-64 processor and once
// for processors with a population-count instruction and the bit-manipulation
// sets BMI1 and BMI2 (hardware_count.cpp).
// Each build lives in an inline namespace of its own, so the two never share a
// symbol, and the choice is made once per search rather than in every call.
#pragma once

#ifndef KV_ENGINE_FLAVOUR
#define KV_ENGINE_FLAVOUR any_processor
#define KV_ENGINE_HARDWARE_COUNT 0
#endif
