#pragma once

#include <string>
#include <string_view>

namespace campus {

// What a student typed in a platform's text box, as the answers' lines.
// Moodle's download wraps the editor's HTML in a page
// ("<!DOCTYPE html><html><head>...</head><body>...</body></html>");
// Canvas's text entry is a page whose <h1> names the assignment and the
// student, the text in a <div> below. Each paragraph, line break, block and
// list item ends a line; other tags go; entities are decoded (a no-break
// space is a space); each line is trimmed and blank ones dropped, as the
// page shows them. A text with no tag is already its lines; so are the
// line breaks of a page with no tag that ends a line (what Moodle's plain
// text area saves, wrapped in its page) and those inside <pre>.
std::string lineasDeHtml(std::string_view html);

} // namespace campus
