/*
 * Gives marked symbols default visibility while VELMORA_LIBRARY is defined.
 */
#pragma once

#if defined(VELMORA_LIBRARY)
#define VELMORA_EXPORT __attribute__((visibility("default")))
#else
#define VELMORA_EXPORT
#endif
