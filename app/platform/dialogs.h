// The program's two modal message windows.
#pragma once

#include <QString>

namespace motrel::app {

// The message dialog with the stop sign: caption "Error", one OK button that Enter and Escape
// both press, centred on the screen. Returns when it has been closed, whichever way.
void showErrorDialog(const QString& message);

// A message that may quote a text the user typed: the quote's place in the text, if any.
struct QuotingMessage {
    QString text;
    qsizetype quoteStart = 0;
    qsizetype quoteLength = 0;
};

// The error box for an error that left a handler: the given caption, the error icon and one
// OK button, owned by no window so that it blocks all of them. A quoted text is set apart for
// bidirectional display, so that the sentence reads left to right whatever it quotes; one too
// long to show is shortened in its middle on screen, and the whole message is kept in the
// box's details, which Ctrl+C copies with the rest.
void showErrorBox(const QString& caption, const QuotingMessage& message);

}  // namespace motrel::app
