#pragma once

// The slant of a river-bank border tile, named as the maps name it; straight also stands for no border.
enum BORDER_TYPE { BT_UPPER_LEFT = 0, BT_LOWER_LEFT = 1, BT_UPPER_RIGHT = 2, BT_LOWER_RIGHT = 3, BT_STRAIGHT = 4 };
