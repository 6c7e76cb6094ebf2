#pragma once

class GameObject;
class SettleMentPanel;

// The settlement panel on `canvas`, in a layer of its own above the HUD, closed: a title, a header of column icons (monsters of the
// wave, kill gold, mined gold, mined diamonds), the inactive row template under the header and
// a close button in the top right corner.
SettleMentPanel& BuildSettleMentPanel(GameObject& canvas);
