// The name screen's pictures ("snowball/ui/name_..."): the wintry background, the title
// ribbon, the frosted name card, the name plate and field, the dice and the back button.
#pragma once

void RegisterNameArt();
