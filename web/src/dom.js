// @ts-check
// How the page reaches its elements: element() makes one, with properties set as properties, ARIA
// and role as attributes, and text as text, never as markup; byId() finds one of the markup.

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

/**
 * The page's element of this id, of the kind given (HTMLElement unless told). The page's markup
 * has every element the code looks up, so a miss is the code's fault, and says which.
 * @template {HTMLElement} [T=HTMLElement]
 * @param {string} id
 * @param {new () => T} [kind]
 * @returns {T}
 */
export function byId(id, kind) {
    const node = document.getElementById(id);
    const expected = kind ?? HTMLElement;
    if (!(node instanceof expected)) throw new Error(`the page has no ${expected.name} #${id}`);
    return /** @type {T} */ (node);
}
