// ObstacleKind: the six kinds of falling things of the keeper round.
#pragma once

enum class ObstacleKind { square = 0, circle = 1, rotator = 2, arrow = 3, stick = 4, longs = 5 };
