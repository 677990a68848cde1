# The two commands of the README:
#   make demo   builds everything and prints the demo's JSON Schemas
#   make test   runs every test: C++ unit and golden tests (g++, then clang with
#               ASan+UBSan), the Rust test suites, the parser corpus check, and the
#               generative differential test against serde on its fixed seeds
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
JOBS ?= $(shell nproc)
BUILD ?= build
CARGO ?= cargo
CARGO_FLAGS ?= --locked

.PHONY: demo test core-test sanitize-test rust-test corpus-test generative expand golden-update fuzz clean

demo:
	$(CARGO) run $(CARGO_FLAGS) -q -p mervolin --example demo

test: core-test sanitize-test rust-test corpus-test generative
	@echo "all test suites passed"

$(BUILD)/gcc/build.ninja:
	cmake -S mervolin_derive -B $(BUILD)/gcc -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERVOLIN_WERROR=ON

core-test: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc -j $(JOBS)
	ctest --test-dir $(BUILD)/gcc --output-on-failure -j $(JOBS)

$(BUILD)/asan/build.ninja:
	CXX=clang++-14 cmake -S mervolin_derive -B $(BUILD)/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DMERVOLIN_SANITIZE=ON -DMERVOLIN_WERROR=ON

sanitize-test: $(BUILD)/asan/build.ninja
	ninja -C $(BUILD)/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(BUILD)/asan --output-on-failure -j $(JOBS)

rust-test:
	$(CARGO) test $(CARGO_FLAGS) --workspace
	$(CARGO) test $(CARGO_FLAGS) -p mervolin --features preserve_order

corpus-test: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc corpus_check
	python3 mervolin_derive/tests/corpus/run_corpus.py --checker $(BUILD)/gcc/tests/corpus/corpus_check

# Random serde types, their schemas and serde itself checked against each other (tests/generative);
# more seeds by hand: make generative SEEDS="$$(seq 100 119)" [TYPES=40]
SEEDS ?= 1 2 3 4 5 6 7 8
TYPES ?= 50
generative:
	python3 tests/generative/run.py --build $(BUILD)/generative --seeds $(SEEDS) --types $(TYPES)

# The expansion inspector: make expand FILE=path/to/type.rs [ARGS=--spans]
expand: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc mervolin-expand
	$(BUILD)/gcc/mervolin-expand $(ARGS) $(FILE)

# Rewrites the expected outputs of the golden expansion cases.
golden-update: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc core_tests
	MERVOLIN_UPDATE_GOLDEN=1 $(BUILD)/gcc/core_tests --gtest_filter='*Golden*'

# libFuzzer with ASan+UBSan on the whole derive, seeded with the golden inputs:
#   make fuzz [FUZZ_SECONDS=60]
FUZZ_SECONDS ?= 60
$(BUILD)/fuzz/build.ninja:
	CXX=clang++-14 cmake -S mervolin_derive -B $(BUILD)/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMERVOLIN_SANITIZE=ON -DMERVOLIN_FUZZ=ON

fuzz: $(BUILD)/fuzz/build.ninja
	ninja -C $(BUILD)/fuzz fuzz_derive
	mkdir -p $(BUILD)/fuzz/corpus
	for f in mervolin_derive/tests/golden/*/*.rs; do \
	  case $$f in *.out.rs) ;; *) cp "$$f" "$(BUILD)/fuzz/corpus/$$(basename $$(dirname $$f))_$$(basename $$f)" ;; esac; \
	done
	$(BUILD)/fuzz/fuzz_derive -max_total_time=$(FUZZ_SECONDS) -max_len=4096 $(BUILD)/fuzz/corpus

clean:
	rm -rf $(BUILD) target
