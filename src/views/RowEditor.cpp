/*
 * Fills the menu of one row and runs what is picked there. One table of five actions serves both
 * handlers: the first turns it into labels and icons whenever the list is about to open, the
 * second calls the action at the picked position.
 */
#include "views/RowEditor.h"

#include "platform/Texts.h"

namespace brellix {
namespace {

struct RowAction
{
    const char *labelKey;
    const char *icon;
    std::function<void()> run;
};

} // namespace

RowEditor::RowEditor(int index, const Menu &menu) : m_index(index)
{
    const QList<RowAction> actionArr{
        {"deleteRow", "removeIcons", menu.remove},
        {menu.insertKey, "marqueeplusIcons", menu.insert},
        {menu.appendKey, "addIcons", menu.append},
        {"moveUpRow", "arrowupIcons", menu.moveUp},
        {"moveDownRow", "arrowdownIcons", menu.moveDown},
    };
    // Labels are looked up at each opening, so a change of language shows the next time.
    connect(actionCallout, &PickList::opening, this, [this, actionArr] {
        QStringList labels, icons;
        for (const RowAction &action : actionArr) {
            labels.append(Texts::get(action.labelKey));
            icons.append(action.icon);
        }
        actionCallout->setEntries(labels, icons);
    });
    connect(actionCallout, &PickList::picked, this,
            [actionArr](int position) { actionArr[position].run(); });
}

} // namespace brellix
