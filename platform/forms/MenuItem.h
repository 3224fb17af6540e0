#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

class MenuItem;

class MenuObserver {
public:
    virtual ~MenuObserver() = default;
    virtual void menuItemChanged(MenuItem& item) = 0;
};

// An entry of the menu bar or of a menu under it. A caption of "-" makes a separator line.
class MenuItem {
public:
    MenuItem(std::string name, std::string caption);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    bool isSeparator() const { return caption_ == "-"; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    // Only an entry that can carry a check mark shows a box for it.
    bool checkable() const { return checkable_; }
    void setCheckable(bool checkable) { checkable_ = checkable; }
    // The key combination that runs the entry, in Qt's portable text ("Ctrl+O"); empty for none.
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }

    // The menu under this entry; empty for a command.
    const std::vector<MenuItem*>& items() const { return items_; }
    void addItem(MenuItem& item) { items_.push_back(&item); }

    // Runs the Click handler, as choosing an enabled entry does.
    void click();
    std::function<void()> onClick;

    void setObserver(MenuObserver* observer) { observer_ = observer; }

private:
    void changed();

    std::string name_;
    std::string caption_;
    bool enabled_ = true;
    bool checked_ = false;
    bool checkable_ = false;
    std::string shortcut_;
    std::vector<MenuItem*> items_;
    MenuObserver* observer_ = nullptr;
};

}  // namespace forms
