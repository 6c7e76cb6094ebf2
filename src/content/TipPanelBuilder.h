#pragma once

class GameObject;
class TipPanel;
class TutorialManagerPanel;

// The five tips (hidden until their moment) on the canvas `canvas`, in a band above the middle
// of the screen where no panel of the mother ship or the battle lies.
TipPanel& BuildTipPanel(GameObject& canvas);
// The greeting banner along the bottom edge of `canvas`, starting below the screen.
TutorialManagerPanel& BuildTutorialBanner(GameObject& canvas);
