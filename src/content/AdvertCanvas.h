#pragma once

// "Prefab/UI/ADCanvas": the advert canvas with the advert service's controller and, for
// developers, a small corner with the advert chance and a button that loads an advert.
void RegisterAdvertCanvas();
