#pragma once

class DialoguePanel;
class GameObject;

// The dialogue panel on `canvas`: a layer of its own above every other interface, with the
// commander's bubble (portrait on the left) above the middle of the screen and the assistant's
// (portrait on the right) below it, and the tap catcher that keeps an advancing press away from
// the buttons underneath. The bubbles keep clear of the HUD's corners, the wave panel at the
// top and the launch button at the bottom centre, on landscape and on portrait screens alike.
DialoguePanel& BuildDialoguePanel(GameObject& canvas);
