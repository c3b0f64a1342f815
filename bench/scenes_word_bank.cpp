/*
 * Times two uses of the word bank: preparing it from a word list, and checking words against a
 * loaded one. Loading is timed in the first and left out of the second.
 */
#include <benchmark/benchmark.h>

#include "games/words/word_bank.h"

// What the word games spend on their word bank: the load with its short list, and one look-up.
namespace recess::words {
namespace {

void LoadWordBank(benchmark::State& state) {
    std::size_t kept = 0;
    for (auto _ : state) {
        // A new bank for each iteration, so no load starts with the words of the last.
        WordBankManager bank;
        bank.BankFileToLoad =
            state.range(0) == 0 ? WordBankManager::BANK_FILE::ALL_WORDS : WordBankManager::BANK_FILE::COMMON_WORDS;
        bank.LoadDictionaryFromFile();
        bank.LoadDefaultBagLetters();
        bank.KeepOnlyWordOfLength(3, 6);
        kept = bank.WordBankShorten().size();
    }
    state.counters["short list"] = static_cast<double>(kept);
}
BENCHMARK(LoadWordBank)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CheckWord(benchmark::State& state) {
    WordBankManager bank;
    bank.LoadDictionaryFromFile();
    const std::vector<std::string> queries{"Table", "ZZYZX", "cat", "QWERTYUIOP", "aardvarks", "e"};
    std::size_t i = 0;
    // Cycles through the queries, which mix letter cases and lengths, so the time is an average
    // over them.
    for (auto _ : state) benchmark::DoNotOptimize(bank.CheckWord(queries[i++ % queries.size()]));
}
BENCHMARK(CheckWord)->Unit(benchmark::kNanosecond);

}
}
