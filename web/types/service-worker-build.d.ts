// The two names of src/sw.template.js that web/build_service_worker.py writes over: the build's
// content hash and the list of the site's files.
interface WorkerGlobalScope {
    readonly BUILD_VERSION: string;
    readonly BUILD_FILES: string[];
}
