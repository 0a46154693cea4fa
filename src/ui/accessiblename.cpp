#include "accessiblename.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace kyv {

void setAccessibleCaption(QWidget &control, const QString &caption)
{
    QString name = caption;
    name.remove(u'&');
    name = name.trimmed();
    // A control's description is its hint already.
    control.setAccessibleName(name);
    if (auto *combo = qobject_cast<QComboBox *>(&control); combo && combo->lineEdit()) {
        combo->lineEdit()->setAccessibleName(name);
        combo->lineEdit()->setAccessibleDescription(control.toolTip());
    }
}

} // namespace kyv
