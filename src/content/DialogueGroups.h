#pragma once

// Registers the conversations of the five themes in the resource store under
// "Dialogues/<theme>/<group>". Each line's content is a key of the dialogue texts
// (assets/DialogueTexts.xml), "dialogue_<theme>_<group>_<line number from 1>".
void RegisterDialogueGroups();
