/*
 * Keeps ready-made waits as compile-time constants, so that a routine can await a named length
 * instead of passing a number to Seconds. A "p" in a name is the decimal point: Wait0p05Sec lasts
 * 0.05 seconds. The ending is Sec or Secs without a fixed rule, as Wait0p25Secs and Wait4p1Sec
 * show. Where a name and its number differ, the number passed to Seconds is what counts.
 */
#pragma once

#include "engine/async/routine.h"
#include "framework/framework.h"

/// The usual waits, in game time: `co_await WaitUtils::Wait1Sec`.
namespace framework::WaitUtils {

// Ends with the frame and not after a set time, so its length varies with the frame rate.
inline constexpr Wait WaitForFrame = EndOfFrame();

inline constexpr Wait Wait0Sec = Seconds(0);
inline constexpr Wait Wait0p001Sec = Seconds(0.001f);
inline constexpr Wait Wait0p005Sec = Seconds(0.005f);
inline constexpr Wait Wait0p01Sec = Seconds(0.01f);
inline constexpr Wait Wait0p02Sec = Seconds(0.02f);
// Shorter than Wait0p02Sec above it, so the list is not strictly in order of length.
inline constexpr Wait Wait0p015Sec = Seconds(0.015f);
inline constexpr Wait Wait0p03Sec = Seconds(0.03f);
inline constexpr Wait Wait0p05Sec = Seconds(0.05f);
inline constexpr Wait Wait0p1Sec = Seconds(0.1f);
inline constexpr Wait Wait0p12Sec = Seconds(0.12f);
inline constexpr Wait Wait0p15Sec = Seconds(0.15f);
inline constexpr Wait Wait0p2Sec = Seconds(0.2f);
inline constexpr Wait Wait0p25Secs = Seconds(0.25f);
inline constexpr Wait Wait0p3Sec = Seconds(0.3f);
inline constexpr Wait Wait0p35Sec = Seconds(0.35f);
inline constexpr Wait Wait0p4Sec = Seconds(0.4f);
inline constexpr Wait Wait0p5Sec = Seconds(0.5f);
inline constexpr Wait Wait0p55Sec = Seconds(0.55f);
inline constexpr Wait Wait0p6Sec = Seconds(0.6f);
// Lasts 0.667 seconds, so two in a row take 1.334 and not 1.32.
inline constexpr Wait Wait0p66Sec = Seconds(0.667f);
inline constexpr Wait Wait0p7Sec = Seconds(0.7f);
inline constexpr Wait Wait0p8Sec = Seconds(0.8f);
inline constexpr Wait Wait0p9Sec = Seconds(0.9f);
inline constexpr Wait Wait1Sec = Seconds(1);
inline constexpr Wait Wait1p1Sec = Seconds(1.1f);
inline constexpr Wait Wait1p2Sec = Seconds(1.2f);
// Lasts 1.333 seconds, about two frames at 60 per second longer than the name reads.
inline constexpr Wait Wait1p3Sec = Seconds(1.333f);
inline constexpr Wait Wait1p4Sec = Seconds(1.4f);
inline constexpr Wait Wait1p5Sec = Seconds(1.5f);
inline constexpr Wait Wait1p533Sec = Seconds(1.533f);
inline constexpr Wait Wait1p6Sec = Seconds(1.6f);
inline constexpr Wait Wait1p7Sec = Seconds(1.7f);
inline constexpr Wait Wait1p8Sec = Seconds(1.8f);
inline constexpr Wait Wait1p9Sec = Seconds(1.9f);
inline constexpr Wait Wait2Secs = Seconds(2);
inline constexpr Wait Wait3Secs = Seconds(3);
inline constexpr Wait Wait3p5Secs = Seconds(3.5f);
inline constexpr Wait Wait4Secs = Seconds(4);
inline constexpr Wait Wait4p1Sec = Seconds(4.1f);
inline constexpr Wait Wait4p65Secs = Seconds(4.65f);
inline constexpr Wait Wait5Secs = Seconds(5);
inline constexpr Wait Wait8Secs = Seconds(8);
/// Between two letters of a text that is typed out.
inline constexpr Wait Text = Seconds(0.08f);

}  // namespace framework::WaitUtils
