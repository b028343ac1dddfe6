// The invariant check of a whole database: every rule over the full branch,
// with the contract recompute run for each contract and rolled back.
#include "bench/Pomiary.h"
#include "tests/support/Niezmienniki.h"

namespace kredana::pomiary {

namespace {

void SprawdzenieNiezmiennikow(benchmark::State& stan) {
    for (auto _ : stan) {
        const auto naruszenie = kredana::testy::SprawdzNiezmienniki(Srodowisko().PlikBazy);
        // The time stays printed either way; the label tells what was found.
        stan.SetLabel(naruszenie ? "BROKEN: " + naruszenie->Opis() : "all invariants hold");
    }
}

// One run is the measure: the check reads the whole file.
[[maybe_unused]] benchmark::internal::Benchmark* const kZarejestrowany =
    benchmark::RegisterBenchmark("SprawdzenieNiezmiennikow", SprawdzenieNiezmiennikow)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);

} // namespace

} // namespace kredana::pomiary
