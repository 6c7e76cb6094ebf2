#pragma once

class GameObject;

// "Bullets/standInBullet" (one reinforcement call) and "Bullets/fighterPlane".
void RegisterStandInTemplates();

// The reinforcement panel at the right edge of the HUD: the call button with its cool-down mask,
// outline and ready glow, the free-call label, the advert symbol and the close button.
void BuildStandInPanel(GameObject& hudCanvas);
