// Names and descriptions for assistive technology. Screen readers announce a field by its
// caption and unit and read its hint as the description; a selector says which quantity it
// selects. The captions are the pages' own texts, so names follow them.
#pragma once

class QLabel;
class QString;

namespace motrel::app {

struct BuiltPage;

// Gives every field, selector and the CALC! button of a calculator page its accessible name and
// description, and makes each caption label the buddy of its field.
void describeForAssistiveTechnology(const BuiltPage& page);

// A caption as it is spoken: "Connecting rod:  " is "Connecting rod".
QString spokenCaption(const QLabel& label);

}  // namespace motrel::app
