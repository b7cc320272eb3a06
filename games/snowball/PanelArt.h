// The level scenes' interface pictures ("snowball/ui/..."): the head-up display, the floating
// name tags, the win and lose panels with their rows and rank badges, and the video button.
#pragma once

void RegisterPanelArt();
