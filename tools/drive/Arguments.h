// The words of one script line. Double quotes keep blanks in a word; a word that starts with # ends the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvanta::drive {

// The readers throw DriveError for a word of another kind. Index 0 is the word after the command.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    // Empty for a blank line or a comment.
    const std::string& Command() const { return command; }

    size_t Count() const { return words.size(); }
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    int Integer(size_t index) const;
    bool OnOrOff(size_t index) const;

    // The words from index on, joined by single blanks.
    std::string Rest(size_t index) const;

private:
    std::string command;
    std::vector<std::string> words;
};

}  // namespace solvanta::drive
