// String.prototype.isWellFormed (ES2024) is missing from browsers older than 2023; the page looks
// for it before use (src/field-bytes.js).
interface String {
    isWellFormed?(): boolean;
}
