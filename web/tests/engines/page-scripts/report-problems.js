// Added to the page by the test server ahead of the page's own scripts: keeps what a user would
// not see, for a scenario to read as window.pageProblems. Uncaught errors, rejected promises,
// alert boxes, and requests the page's security policy blocked (an attempt to reach another
// origin among them).
(() => {
    const problems = [];
    window.pageProblems = problems;
    window.addEventListener('error', (event) => problems.push(`error: ${event.message}`));
    window.addEventListener('unhandledrejection', (event) => problems.push(`unhandled rejection: ${event.reason}`));
    document.addEventListener('securitypolicyviolation',
                              (event) => problems.push(`blocked: ${event.blockedURI} (${event.violatedDirective})`));
    for (const box of ['alert', 'confirm', 'prompt']) {
        window[box] = (message) => { problems.push(`${box}: ${message}`); };
    }
})();
