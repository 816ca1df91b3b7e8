#pragma once

#include <cstddef>
#include <cstdint>

// Fixed-width types under the engine's names.
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;

// Text is UTF-8 throughout the stand-in, so a character is a byte and TEXT() is the literal itself.
using TCHAR = char;
using ANSICHAR = char;
#define TEXT(x) x

#define FORCEINLINE inline

// Everything links statically: export macros expand to nothing (each module also defines its own
// through the build).
#ifndef CORE_API
#define CORE_API
#endif

// Development-only code (on-screen messages, debug drawing) is compiled out in a shipping build.
#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
