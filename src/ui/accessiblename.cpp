#include "accessiblename.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace kyv {

namespace {

bool hasCaptionLabel(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    if (!parent)
        return false;
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &control)
            return true;
    }
    return false;
}

// On Linux a screen reader names a combo box by the label beside it; Qt gives the box's value
// as its name. A box without a visible label gets a hidden one, once it has a parent.
class HiddenCaption : public QObject
{
public:
    HiddenCaption(QComboBox &box, QString name)
        : QObject(&box)
        , m_box(box)
        , m_name(std::move(name))
    {
        box.installEventFilter(this);
        place();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange)
            place();
        return false;
    }

private:
    void place()
    {
        if (!m_box.parentWidget() || hasCaptionLabel(m_box))
            return;
        auto *label = new QLabel(m_name, m_box.parentWidget());
        label->setObjectName(m_box.objectName() + QStringLiteral("Caption"));
        label->setBuddy(&m_box);
        label->hide();
    }

    QComboBox &m_box;
    QString m_name;
};

} // namespace

void setAccessibleCaption(QWidget &control, const QString &caption)
{
    QString name = caption;
    name.remove(u'&');
    name = name.trimmed();
    // A control's description is its hint already.
    control.setAccessibleName(name);
    auto *combo = qobject_cast<QComboBox *>(&control);
    if (!combo)
        return;
    if (combo->lineEdit()) {
        combo->lineEdit()->setAccessibleName(name);
        combo->lineEdit()->setAccessibleDescription(control.toolTip());
    }
    new HiddenCaption(*combo, name);
}

} // namespace kyv
