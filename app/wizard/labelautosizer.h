#pragma once

#include <QLayout>
#include <QPointer>
#include <QString>

#include <vector>

class QLabel;

namespace app {

// Keeps chosen labels of a page as large as their text, the way auto-sized labels
// behave: a label whose caption grows widens to the right at once.
//
// The pages place their controls by pixel, without a layout. A label tells its
// parent's layout, synchronously, that its size hint changed (invalidate()); this
// layout places nothing and serves only to hear that and resize the label. A label
// keeps the size it was given until its caption first changes.
class LabelAutoSizer : public QLayout {
public:
    explicit LabelAutoSizer(QWidget *page);

    void track(QLabel *label);

    void invalidate() override;

    // QLayout: it holds no items.
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return {}; }

private:
    struct Tracked {
        QPointer<QLabel> label;
        QString sizedFor;
    };
    std::vector<Tracked> m_labels;
};

} // namespace app
