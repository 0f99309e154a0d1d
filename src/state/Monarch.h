#pragma once
// Monarch.h: who is a king himself. The remnant king (slot kingNum) has no monarch.

// True when kingIdx is one of the kings 0..kingNum-1 and that king's generalIdx is generalIdx;
// fallen kings count too.
bool IsMonarchOf(int generalIdx, int kingIdx);
