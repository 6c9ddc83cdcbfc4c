#include "views/estimation/RecordView.h"

namespace brellix {

RecordView::RecordView(QObject *parent) : View("estimation/RecordLayout.qml", parent) {}

} // namespace brellix
