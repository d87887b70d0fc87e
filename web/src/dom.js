// @ts-check
// The one way the page makes elements: properties set as properties, ARIA and role as
// attributes, and text as text, never as markup.

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {Record<string, unknown>} [properties]
 * @param {(Node | string)[]} [children]
 * @returns {HTMLElementTagNameMap[K]}
 */
export function element(tag, properties = {}, children = []) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name === 'text') node.textContent = String(value);
        else if (name === 'role' || name.startsWith('aria-')) node.setAttribute(name, String(value));
        else /** @type {Record<string, unknown>} */ (/** @type {unknown} */ (node))[name] = value;
    }
    node.append(...children);
    return node;
}
