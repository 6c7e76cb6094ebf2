#pragma once

#include "engine/ui/Button.h"
#include "engine/core/Handle.h"

#include <utility>

// Makes a click on `button` run `call(panel)`. The panel is held weakly: once it is gone, the
// click does nothing. Panels made from templates bind their buttons this way when they are
// created, so each copy's buttons reach that copy.
template <class Panel, class Call>
void BindClick(Button* button, Panel& panel, Call call)
{
    if (!button)
        return;
    const Handle<Panel> self = &panel;
    button->onClick.AddListener([self, call = std::move(call)] {
        if (Panel* alive = self.get())
            call(*alive);
    });
}
