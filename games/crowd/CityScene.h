// CityScene: the crowd game's scene "Gameplay" — the town and its navigation mesh, the people,
// the round's manager, the camera and (CrowdUi) the panels and markers.
#pragma once

#include "engine/core/Scene.h"

void BuildCrowdCity(engine::Scene& scene);
