// The boxes of the panel that the program refers to by name. The box table
// holds the keys and places of all 95.
#pragma once

namespace lw {

enum Box : int {
    kBoxWave0 = 0,         // first wave box; the displayed group's slots run down the columns
    kBoxWaveLast = 11,
    kBoxSpeed = 12,        // S1's speed: v=, c=, b=
    kBoxOrigin = 13,       // the red point: or=
    kBoxTimeStep = 14,     // dt=
    kBoxHalfPeriods = 15,  // nhp=
    kBoxDelay = 16,        // dly=
    kBoxPauseMove = 17,    // pause, move
    kBoxResets = 18,       // t=0, t=v=or=0
    kBoxModes = 19,        // F1 to F5 and T; the show caption stands to its right
    kBoxComponents = 20,   // >, <, &, f, F and exit; the function plot panel stands to its right
    kBoxGridLast = 20,     // last box of the main grid
    kBoxFirstKey = 21,     // first key sub-box of the main grid
    kBoxSpeedUp = 21,      // Up: S1 faster
    kBoxMorePeriods = 27,  // +: more periods or half-periods shown
    kBoxDelayUp = 29,      // W: a longer delay between frames
    kBoxPause = 31,        // p
    kBoxMove = 32,         // P
    kBoxAlign = 33,        // o: the red origins back to t=0 and aligned
    kBoxMode0 = 35,        // F1: the box of screen mode screenMode is kBoxMode0 + screenMode
    kBoxThird = 40,        // T
    kBoxComponent0 = 41,   // >: the box of component mode componentMode is kBoxComponent0 + componentMode
    kBoxFirstSmall = 47,   // first of the small sub-boxes (8x8 labels; none in screen mode 0)
    kBoxUnits = 48,        // u
    kBoxClocks = 51,       // h
    kBoxFollow = 52,       // g
    kBoxS0 = 57,           // s
    kBoxS1 = 58,           // S
    kBoxPlaneWave = 65,    // n
    kBoxMainLast = 70,     // last box of the main panel
    kBoxS2Panel = 71,      // the third system's speed panel: v=, c=, b=
    kBoxS2FirstKey = 72,
    kBoxS2SpeedUp = 72,    // V: S2 faster
    kBoxTwins = 74,        // =
    kBoxS2 = 75,           // H
    kBoxS2Last = 75,
    kBoxDialog = 80,       // the construction dialog's panel
    kBoxDialogFirstKey = 81,
    kBoxDrawX = 81,        // x: draw the profile along the string
    kBoxXEqualsY = 82,     // d: along the string as across it
    kBoxDialogExit = 83,   // e
    kBoxDrawY = 84,        // y: draw the transverse profile
    kBoxPickUpY = 85,      // p: pick up the marked wave's transverse profile
    kBoxPickUpXY = 86,     // P: ... and its profile along the string
    kBoxSmooth = 87,       // s
    kBoxCancelSmooth = 88, // c: the samples as drawn or picked up again
    kBoxRotateRight = 89,  // Right
    kBoxRotateLeft = 90,   // Left
    kBoxWorkY = 91,        // Y: smooth and rotate the transverse samples
    kBoxWorkX = 92,        // X: ... those along the string
    kBoxDialogOk = 93,     // o
    kBoxShowXY = 94,       // &: show the path of the string's points
    kBoxDialogLast = 94,
    kBoxCount = 95,        // boxes in the table, counting the four unused ones before kBoxDialog
};

}  // namespace lw
