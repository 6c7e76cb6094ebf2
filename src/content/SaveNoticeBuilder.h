#pragma once

class GameObject;
class SaveNoticePanel;

// The notice that progress can't be saved (hidden while saves work) on the canvas `canvas`,
// along the bottom above the greeting banner, clear of the upgrade tree's column.
SaveNoticePanel& BuildSaveNotice(GameObject& canvas);
