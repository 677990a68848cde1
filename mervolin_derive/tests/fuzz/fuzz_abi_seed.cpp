// Seeds for fuzz_abi: each Rust source file given is lexed and written to the
// output directory in the bridge's input buffer format, plus one deeply
// nested input.
//   fuzz_abi_seed OUT_DIR FILE.rs...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "input_buffer.hpp"
#include "syntax/arena.hpp"
#include "syntax/lexer.hpp"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::cerr << "usage: fuzz_abi_seed OUT_DIR FILE.rs...\n";
        return 2;
    }
    // The texts the lexer makes (doc comments) for every file's tokens.
    mv::Arena texts;
    mv::TextScope text_scope(texts);
    fs::path out_dir = argv[1];
    fs::create_directories(out_dir);
    int written = 0;
    for (int i = 2; i < argc; ++i) {
        fs::path in_path = argv[i];
        std::ifstream in(in_path, std::ios::binary);
        std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        mv::SourceMap map;
        auto tokens = mv::lex(source, &map);
        if (!tokens) continue;  // a lexer-error case has no buffer form
        // Cases of the same name live in different folders.
        std::string name = in_path.parent_path().filename().string() + "_" + in_path.stem().string() + ".buf";
        std::ofstream(out_dir / name, std::ios::binary) << mv::fuzz::encode_input(tokens.value());
        ++written;
    }
    // Deep nesting, beyond what the lexer accepts, for the limits of the
    // decoder and the parser: `struct Deep { a: [[...[u8]...]] }`.
    if (auto tokens = mv::lex("struct Deep { a: }")) {
        // The brace group ends the array: the nested brackets go at its end.
        const std::size_t body = std::size_t(&tokens->back() - tokens->data());
        const std::size_t first = tokens->entries();
        for (int i = 0; i < 600; ++i) tokens->open_group(mv::Delimiter::Bracket, mv::call_site);
        tokens->push_back(mv::make_ident("u8"));
        for (std::size_t i = 600; i-- > 0;) tokens->close_group(first + i);
        tokens->close_group(body);
        std::ofstream(out_dir / "deep_nesting.buf", std::ios::binary) << mv::fuzz::encode_input(tokens.value());
        ++written;
    }
    std::cout << "fuzz_abi_seed: " << written << " seeds in " << out_dir.string() << "\n";
    return 0;
}
