#pragma once
#include <string>

// The player's text files (settings, records) are 'name = value' lines, with blank lines and
// '#' comments between them.

// The text without the spaces, tabs and carriage returns around it.
std::string trimmed(const std::string& text);

// Whether a trimmed line says nothing: blank, or a comment.
bool isBlankOrComment(const std::string& line);

// Splits a trimmed line at its first '=' into its trimmed sides; false when it has none.
bool splitNameValue(const std::string& line, std::string& name, std::string& value);

// A whole decimal number and nothing else.
bool readWholeNumber(const std::string& text, int& out);
