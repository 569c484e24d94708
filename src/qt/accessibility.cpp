// SPDX-License-Identifier: MIT
#include "qt/accessibility.h"

#include "qt/drawn.h"
#include "qt/form_window.h"
#include "qt/look.h"
#include "qt/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <vector>

namespace zindle::qt {

namespace {

// Something drawn on the window's surface, with no object or children of
// its own: a child of the window's interface.
class SurfaceAccessible : public QAccessibleInterface {
public:
    explicit SurfaceAccessible(FormWindow& window) : window_(window) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_.windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    FormWindow& window_;
};

// A label or tile on the window's surface: a label reads as its caption; a
// tile is a button described by its row, with a press action while it is
// shown and free, and disabled while blocked.
class DrawnAccessible final : public SurfaceAccessible, public QAccessibleActionInterface {
public:
    DrawnAccessible(const DrawnLabel& label, FormWindow& window) : SurfaceAccessible(window), label_(label) {}

    QRect rect() const override
    {
        return {window_.mapToGlobal(label_.rect().topLeft()), label_.rect().size()};
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label_.text();
        if (t == QAccessible::Description && label_.isTile())
            return QStringLiteral("Letter for the %1 slot").arg(slotName(label_.entry().group));
        return {};
    }

    // A tile's parent is its row.
    QAccessibleInterface* parent() const override;

    QAccessible::Role role() const override
    {
        return label_.isTile() ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.disabled = !label_.isEnabled();
        s.invisible = !label_.isVisible() || !window_.isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && label_.isTile())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (label_.isEnabled() && label_.isVisible())
            return {pressAction()};
        return {};
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            window_.pressTile(label_);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const DrawnLabel& label_;
};

// The tile cursor: while it is shown, an object on its tile named by what
// it tells ("D.", "E, blocked."), with the role the keys have, so that a
// screen reader says its words and nothing else. It has two such objects,
// one of them the cursor at a time; the other, hidden, is "Tile cursor".
class CursorAccessible final : public SurfaceAccessible {
public:
    CursorAccessible(FormWindow& window, int side) : SurfaceAccessible(window), side_(side) {}

    QAccessible::Role role() const override;

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return isCursor() ? window_.cursorWords() : QStringLiteral("Tile cursor");
    }

    QRect rect() const override
    {
        const DrawnLabel* tile = window_.surface().cursor();
        return isCursor() ? QRect(window_.mapToGlobal(tile->rect().topLeft()), tile->rect().size()) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !isCursor() || !window_.isVisible();
        s.focusable = isCursor();
        s.focused = isCursor() && window_.isActiveWindow();
        return s;
    }

private:
    bool isCursor() const { return window_.surface().cursor() != nullptr && window_.cursorSide() == side_; }

    int side_;
};

// Where a label stands among the window's children: 0 for the window's own
// labels, 1 to 3 for a tile of that slot's row.
int rowOf(const DrawnLabel& label) { return label.isTile() ? label.entry().group : 0; }

// The labels in `row`, in drawing order.
std::vector<DrawnLabel*> labelsIn(FormWindow& window, int row)
{
    std::vector<DrawnLabel*> labels;
    for (std::size_t i = 0; i < window.surface().labelCount(); ++i)
        if (rowOf(window.surface().label(i)) == row)
            labels.push_back(&window.surface().label(i));
    return labels;
}

// A label's interface, made when a client first asks for it.
QAccessibleInterface* interfaceOf(DrawnLabel& label, FormWindow& window)
{
    if (label.accessibleId() == 0)
        label.setAccessibleId(QAccessible::registerAccessibleInterface(new DrawnAccessible(label, window)));
    return QAccessible::accessibleInterface(label.accessibleId());
}

// Whether the interface registered as `id` (0 for none yet) is `child`.
bool isInterface(unsigned id, const QAccessibleInterface* child)
{
    return id != 0 && QAccessible::accessibleInterface(id) == child;
}

int indexIn(const std::vector<DrawnLabel*>& labels, const QAccessibleInterface* child)
{
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (isInterface(labels[i]->accessibleId(), child))
            return static_cast<int>(i);
    return -1;
}

// A picker row: its slot's 26 tiles. A screen reader that looks through the
// window's children before it speaks a change of focus meets three rows
// rather than 78 tiles, each a round trip to the game.
class RowAccessible final : public SurfaceAccessible {
public:
    RowAccessible(FormWindow& window, int row) : SurfaceAccessible(window), row_(row) {}

    QAccessible::Role role() const override { return QAccessible::Grouping; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Letters for the %1 slot").arg(slotName(row_)) : QString();
    }

    QRect rect() const override
    {
        QRect area;
        for (const DrawnLabel* tile : labelsIn(window_, row_))
            area |= tile->rect();
        return {window_.mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::State state() const override
    {
        const auto tiles = labelsIn(window_, row_);
        QAccessible::State s;
        s.invisible = !window_.isVisible() ||
                      std::none_of(tiles.begin(), tiles.end(), [](const DrawnLabel* t) { return t->isVisible(); });
        return s;
    }

    int childCount() const override { return static_cast<int>(labelsIn(window_, row_).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto tiles = labelsIn(window_, row_);
        if (index < 0 || index >= static_cast<int>(tiles.size()))
            return nullptr;
        return interfaceOf(*tiles[static_cast<std::size_t>(index)], window_);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return indexIn(labelsIn(window_, row_), child);
    }

private:
    int row_;
};

// The game's window is a frame named by its title. Its children are the
// labels drawn on its surface, in drawing order (the frame's lines say
// nothing and are left out), the three picker rows, the tile cursor's two
// objects, then its real controls. The interfaces of drawn things are made
// when a client first asks for them.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}
    ~WindowAccessible() override
    {
        for (unsigned id : rowIds_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }
    WindowAccessible(const WindowAccessible&) = delete;
    WindowAccessible& operator=(const WindowAccessible&) = delete;

    int childCount() const override { return drawnCount() + kRows + kCursors + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < drawnCount())
            return interfaceOf(*labelsIn(form(), 0)[static_cast<std::size_t>(index)], form());
        index -= drawnCount();
        if (index < kRows)
            return row(index + 1);
        index -= kRows;
        return index < kCursors ? cursor(index) : QAccessibleWidget::child(index - kCursors);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int drawn = indexIn(labelsIn(form(), 0), child);
        if (drawn >= 0)
            return drawn;
        for (int i = 0; i < kRows; ++i)
            if (isInterface(rowIds_[static_cast<std::size_t>(i)], child))
                return drawnCount() + i;
        for (int side = 0; side < kCursors; ++side)
            if (isInterface(form().cursorAccessibleId(side), child))
                return drawnCount() + kRows + side;
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : drawnCount() + kRows + kCursors + widget;
    }

    // The tile cursor while it is shown.
    QAccessibleInterface* focusChild() const override
    {
        return form().surface().cursor() != nullptr ? cursor(form().cursorSide()) : QAccessibleWidget::focusChild();
    }

    // The picker row of slot 1 to 3.
    QAccessibleInterface* row(int slot) const
    {
        unsigned& id = rowIds_[static_cast<std::size_t>(slot - 1)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new RowAccessible(form(), slot));
        return QAccessible::accessibleInterface(id);
    }

private:
    static constexpr int kRows = 3;
    static constexpr int kCursors = 2;

    QAccessibleInterface* cursor(int side) const
    {
        if (form().cursorAccessibleId(side) == 0)
            form().setCursorAccessibleId(
                side, QAccessible::registerAccessibleInterface(new CursorAccessible(form(), side)));
        return QAccessible::accessibleInterface(form().cursorAccessibleId(side));
    }

    FormWindow& form() const { return *static_cast<FormWindow*>(widget()); }
    int drawnCount() const { return static_cast<int>(labelsIn(form(), 0).size()); }

    mutable std::array<unsigned, kRows> rowIds_{};
};

QAccessibleInterface* DrawnAccessible::parent() const
{
    QAccessibleInterface* window = SurfaceAccessible::parent();
    return label_.isTile() ? static_cast<WindowAccessible*>(window)->row(rowOf(label_)) : window;
}

// The keys stand where the key boxes' strips are drawn, and are a label
// named by what they tell: the three letters in their order while the game
// waits ("S, T, I", with commas, so that a lone "A" is read as the letter
// and not as the article), the letter due while it runs. Orca speaks a new
// name of the focused label as it stands, with no role: Orca 48 and later
// present it as the focus anew, which cuts the echo of the key just typed.
// Orca 43 says a label's role, and a panel's only when the focus comes to
// it: before Qt 6.8 the keys are a panel.
class KeysAccessible final : public QAccessibleWidget {
public:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static constexpr QAccessible::Role role = QAccessible::StaticText;
#else
    static constexpr QAccessible::Role role = QAccessible::Pane;
#endif
    explicit KeysAccessible(KeysWidget* keys) : QAccessibleWidget(keys, role) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? keys().told() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = keys().isVisible() && keys().isEnabled();
        s.focused = s.focused && form().surface().cursor() == nullptr;
        return s;
    }

    QRect rect() const override
    {
        const QRect strips = form().surface().keyBoxArea();
        return {form().mapToGlobal(strips.topLeft()), strips.size()};
    }

private:
    const KeysWidget& keys() const { return *static_cast<const KeysWidget*>(widget()); }
    const FormWindow& form() const { return *static_cast<const FormWindow*>(keys().parentWidget()); }
};

QAccessible::Role CursorAccessible::role() const { return KeysAccessible::role; }

// "Continue" is a button pressed by its action, named as it tells the end
// of a game: the result first, then its caption.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ButtonWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? button().spokenName() : QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && button().isVisible())
            button().click();
    }

private:
    ButtonWidget& button() const { return *static_cast<ButtonWidget*>(widget()); }
};

QAccessibleInterface* zindleAccessible(const QString&, QObject* object)
{
    if (auto* keys = qobject_cast<KeysWidget*>(object))
        return new KeysAccessible(keys);
    if (auto* button = qobject_cast<ButtonWidget*>(object))
        return new ButtonAccessible(button);
    if (auto* window = qobject_cast<FormWindow*>(object))
        return new WindowAccessible(window);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(zindleAccessible); }

}  // namespace zindle::qt
