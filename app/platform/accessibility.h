// What assistive technology is told beyond the toolkit's defaults: a top-level form is a frame,
// and a control marked as a link is a link that can be pressed.
#pragma once

class QWidget;

namespace motrel::app {

// Installs the program's accessible roles; once, before the first window is shown.
void installAccessibleRoles();

// The control, a label, is a web link, to be marked before anything asks after it: assistive
// technology sees the link role and a press action that clicks it, exactly as the pointer does. It
// stays out of the Tab sequence.
void markAsLink(QWidget& control);

}  // namespace motrel::app
