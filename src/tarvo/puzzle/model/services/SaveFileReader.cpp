#include "tarvo/puzzle/model/services/SaveFileReader.h"

#include <string>

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {

// Builds the tree with the library's own builder, except inside "stateVO"."pieces".
class Handler {
public:
    using J = Json::Value;

    explicit Handler(SaveFileReader::Result& result) : _tree(result.object, false), _pieces(result.pieces) {}

    bool null() { return inPieces() ? scalar() : _tree.null(); }
    bool boolean(bool v) {
        if (!inPieces()) return _tree.boolean(v);
        if (atPieceField() && _key == "inTray") _piece.inTray = v;
        return scalar();
    }
    bool number_integer(J::number_integer_t v) {
        return inPieces() ? number(static_cast<double>(v), PieceStateVO::toId(std::int64_t{v})) : _tree.number_integer(v);
    }
    bool number_unsigned(J::number_unsigned_t v) {
        return inPieces() ? number(static_cast<double>(v), PieceStateVO::toId(std::uint64_t{v})) : _tree.number_unsigned(v);
    }
    bool number_float(J::number_float_t v, const J::string_t& s) {
        return inPieces() ? number(v, std::nullopt) : _tree.number_float(v, s);
    }
    bool string(J::string_t& v) { return inPieces() ? scalar() : _tree.string(v); }
    bool binary(J::binary_t& v) { return inPieces() ? scalar() : _tree.binary(v); }
    bool key(J::string_t& v) {
        if (inPieces()) {
            _key = v;
            return true;
        }
        _pendingKey = v;
        return _tree.key(v);
    }

    bool start_object(std::size_t n) {
        if (inPieces()) {
            if (++_level == 1) _piece = {};
            return true;
        }
        open();
        return _tree.start_object(n);
    }
    bool end_object() {
        if (inPieces()) {
            if (--_level == 0) _pieces.push_back(_piece);
            return true;
        }
        close();
        return _tree.end_object();
    }
    bool start_array(std::size_t n) {
        if (inPieces()) {
            if (_level == 0) _pieces.emplace_back();  // a list is no piece entry
            ++_level;
            return true;
        }
        const bool pieces = _keys.size() == 2 && _keys[1] == "stateVO" && _pendingKey == "pieces";
        open();
        if (!_tree.start_array(n)) return false;
        if (pieces) _piecesOpen = true;
        return true;
    }
    bool end_array() {
        if (inPieces() && _level > 0) {
            --_level;
            return true;
        }
        _piecesOpen = false;
        close();
        return _tree.end_array();
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool inPieces() const { return _piecesOpen; }
    // Values directly in an entry; inside a list entry they only touch a piece that is
    // never stored.
    bool atPieceField() const { return _level == 1; }
    // An entry that is not an object reads as a default piece.
    bool scalar() {
        if (_level == 0) _pieces.emplace_back();
        return true;
    }
    // `id`: the number as an id, when it is an integer that fits.
    bool number(double v, std::optional<int> id) {
        if (!atPieceField()) return scalar();
        if (_key == "x") _piece.x = v;
        else if (_key == "y") _piece.y = v;
        else if (_key == "rotation") _piece.rotation = v;
        else if (id && _key == "id") _piece.id = *id;
        else if (id && _key == "clusterId") _piece.clusterId = *id;
        return true;
    }
    void open() {
        _keys.push_back(std::move(_pendingKey));
        _pendingKey.clear();
    }
    void close() {
        if (!_keys.empty()) _keys.pop_back();
        _pendingKey.clear();
    }

    nlohmann::detail::json_sax_dom_parser<J> _tree;
    std::vector<PieceStateVO>& _pieces;
    // The key each open container of the tree was opened under ("" for the root and list entries).
    std::vector<std::string> _keys;
    std::string _pendingKey;
    bool _piecesOpen = false;
    // Containers open inside the pieces list: 1 inside an entry.
    int _level = 0;
    std::string _key;
    PieceStateVO _piece;
};

}  // namespace

std::optional<SaveFileReader::Result> SaveFileReader::parse(std::string_view text) {
    Result result;
    Handler handler(result);
    if (!Json::Value::sax_parse(text, &handler, nlohmann::detail::input_format_t::json, true, false)) return std::nullopt;
    return result;
}

}  // namespace tarvo::puzzle
