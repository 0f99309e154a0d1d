#pragma once
// IAListPanel.h: what the menu asks of a command panel that builds its list before it opens
// (persuade prisoners, search, fortify, develop, promotion). The menu builds the list while the
// panel is still hidden: a full list opens the panel by the slide-over, an empty one shows the
// panel at once over the menu, its no-one dialogue already sliding in.
class IAListPanel {
public:
    virtual ~IAListPanel() = default;
    // The panel's AddGeneralsList (AddPrisonsList for the prisoners): true when anyone is listed.
    virtual bool BuildList() = 0;
};
