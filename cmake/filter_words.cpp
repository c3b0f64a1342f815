// Makes the two word lists of the word games from the system's dictionaries: only words written in the letters a
// to z, each once, in the order of the dictionary. Every word of the short list is also put in the long one.
//
//     filter_words LONG_SOURCE SHORT_SOURCE LONG_OUTPUT SHORT_OUTPUT

#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

bool IsPlainWord(const std::string& line) {
    if (line.empty()) return false;
    for (const char c : line) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

bool ReadWords(const char* path, std::vector<std::string>& words, std::unordered_set<std::string>& seen) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "filter_words: cannot read " << path << "\n";
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsPlainWord(line) && seen.insert(line).second) words.push_back(line);
    }
    return true;
}

bool WriteWords(const char* path, const std::vector<std::string>& words) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& word : words) out << word << '\n';
    out.close();
    if (!out) std::cerr << "filter_words: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

}

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: filter_words LONG_SOURCE SHORT_SOURCE LONG_OUTPUT SHORT_OUTPUT\n";
        return 2;
    }
    std::vector<std::string> longList, shortList;
    std::unordered_set<std::string> inLong, inShort;
    if (!ReadWords(argv[1], longList, inLong) || !ReadWords(argv[2], shortList, inShort)) return 1;
    for (const std::string& word : shortList) {
        if (inLong.insert(word).second) longList.push_back(word);
    }
    if (longList.empty() || shortList.empty()) {
        std::cerr << "filter_words: a dictionary holds no plain lower-case word\n";
        return 1;
    }
    return WriteWords(argv[3], longList) && WriteWords(argv[4], shortList) ? 0 : 1;
}
